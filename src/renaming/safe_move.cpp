#include "renaming/safe_move.h"

#include <cerrno>

namespace tarvel {
namespace {

// Whether an errno from linkat says the file system does not offer hard links
// at all (as opposed to refusing this one move).
bool wayNotOffered(int err)
{
    return err == EINVAL || err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK;
}

}  // namespace

int SafeMover::move(const std::string& from, const std::string& to, const std::function<void()>& beforeTwoSteps)
{
    switch (way_) {
    case MoveWay::Rename: return byRename(from, to);
    case MoveWay::Link:
        if (beforeTwoSteps) beforeTwoSteps();
        return byLink(from, to);
    case MoveWay::Placeholder:
        if (beforeTwoSteps) beforeTwoSteps();
        return byPlaceholder(from, to);
    case MoveWay::Unknown: break;
    }

    int err = byRename(from, to);
    if (err != EINVAL) return err;
    // EINVAL: the flag is not offered, or this name is refused; the next ways
    // tell which.
    if (beforeTwoSteps) beforeTwoSteps();
    err = byLink(from, to);
    if (err == 0 || !wayNotOffered(err)) return err;
    return byPlaceholder(from, to);
}

int SafeMover::byRename(const std::string& from, const std::string& to)
{
    const int err = ops_.renameNoReplace(from, to);
    if (err == 0) way_ = MoveWay::Rename;
    return err;
}

int SafeMover::byLink(const std::string& from, const std::string& to)
{
    int err = ops_.link(from, to);
    if (err != 0) return err;
    way_ = MoveWay::Link;
    err = ops_.unlink(from);
    if (err != 0) ops_.unlink(to);  // leave the file under its old name only
    return err;
}

int SafeMover::byPlaceholder(const std::string& from, const std::string& to)
{
    int err = ops_.createEmpty(to);
    if (err != 0) return err;
    way_ = MoveWay::Placeholder;
    err = ops_.renameOver(from, to);
    if (err != 0) ops_.unlink(to);  // our own placeholder, still empty
    return err;
}

}  // namespace tarvel
