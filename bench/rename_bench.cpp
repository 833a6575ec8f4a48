// Times the engine against the bare system calls it cannot beat:
// listing vs. readdir and `ls -1`, the rename run vs. a renameat2 loop.

#include "renaming/folder_listing.h"
#include "renaming/memory_reuse.h"
#include "renaming/rename_run.h"
#include "support/mounted_medium.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Runs work once and returns its duration in seconds, read from the steady clock, so that changes
// to the wall clock cannot skew a figure.
double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Returns the shortest of rounds timings, which damps noise from other processes; with zero rounds
// it returns the 1e9 start value.
double best(int rounds, const std::function<void()>& work)
{
    double fastest = 1e9;
    for (int i = 0; i < rounds; ++i) fastest = std::min(fastest, seconds(work));
    return fastest;
}

// Counts the entries whose names do not start with a dot, which leaves out ".", ".." and hidden
// files.
std::size_t bareReaddir(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    std::size_t n = 0;
    while (const dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.') ++n;
    ::closedir(dir);
    return n;
}

// Renames from[i] to to[i] relative to one open directory descriptor; RENAME_NOREPLACE makes a
// rename fail instead of overwriting a file, and any failure throws.
void bareRenames(const std::string& folder, const std::vector<std::string>& from, const std::vector<std::string>& to)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    for (std::size_t i = 0; i < from.size(); ++i)
        if (::renameat2(fd, from[i].c_str(), fd, to[i].c_str(), RENAME_NOREPLACE) != 0) throw std::runtime_error("renameat2");
    ::close(fd);
}

// Seconds for one folder size, each the best of its rounds.
struct Figures {
    double listing, run, readdir, renameat2, ls;
};

Figures measure(int count)
{
    char pattern[] = "/tmp/tarvel-bench-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // With count 10000, i = 2 gives (2 * 7919) % 10000 = 5838, so the name is
        // IMG_105838_2.JPG; the numbers come out scrambled against creation order, and the _i
        // suffix keeps every name distinct.
        names.push_back("IMG_" + std::to_string(100000 + (i * 7919) % count) + "_" + std::to_string(i) + ".JPG");
        ::close(::open((folder + "/" + names.back()).c_str(), O_CREAT | O_WRONLY, 0644));
    }

    Figures f{};
    tarvel::FolderListing listing;
    // Going to / first makes each timed round move into the folder from elsewhere.
    f.listing = best(5, [&] { listing.goTo("/"); listing.goTo(folder); });
    f.readdir = best(5, [&] { bareReaddir(folder); });
    const std::string ls = "ls -1 '" + folder + "' > /dev/null";
    f.ls = best(5, [&] { if (std::system(ls.c_str()) != 0) throw std::runtime_error("ls"); });

    // Alternate: the engine renames the photos, the bare loop renames them back.
    f.run = f.renameat2 = 1e9;
    // Each round must leave the original names in place, because the next round's run, its check
    // and its plan all start from them.
    for (int round = 0; round < 5; ++round) {
        listing.readAgain();
        const std::vector<std::string> before = listing.entries();
        tarvel::RealFolderOps fs;
        tarvel::RenameResult result;
        f.run = std::min(f.run, seconds([&] { result = tarvel::renameListing(listing, "Urlaub-", 1, fs); }));
        // A run that renamed fewer than count files throws, so no time is reported for partial
        // work.
        if (result.renamed != count) throw std::runtime_error("run failed");
        const tarvel::RenamePlan plan = tarvel::planRename(before, folder, "Urlaub-", 1);
        std::vector<std::string> from;
        // bareRenames pairs from[i] with before[i], so this relies on plan.moves following the
        // order of before and naming the same targets the run produced; otherwise renameat2 fails
        // and throws.
        for (const auto& move : plan.moves) from.push_back(move.newName);
        f.renameat2 = std::min(f.renameat2, seconds([&] { bareRenames(folder, from, before); }));
    }
    // The listing leaves the folder before the folder is removed.
    listing.goTo("/");
    std::filesystem::remove_all(folder);
    std::printf("%6d files: listing %.3f s, readdir %.3f s, ls -1 %.3f s, run %.3f s, renameat2 %.3f s\n", count,
                f.listing, f.readdir, f.ls, f.run, f.renameat2);
    return f;
}

// On a FUSE exFAT card neither the no-replace flag nor hard links exist: the
// run reserves each name and renames over it. The cheapest loop that renames
// there is a bare renameat, which would replace files.
void measureFuseCard(int count)
{
    MountedMedium card(MountedMedium::Kind::ExFat);
    if (!card.ready()) {
        std::printf("fuse exFAT: not measured (%s)\n", card.whyNot().c_str());
        return;
    }
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("IMG_" + std::to_string(10000 + i) + ".JPG");
        ::close(::open((card / names.back()).c_str(), O_CREAT | O_WRONLY, 0644));
    }
    tarvel::FolderListing listing;
    listing.goTo(card.path());
    double run = 1e9, bare = 1e9;
    for (int round = 0; round < 3; ++round) {
        listing.readAgain();
        const std::vector<std::string> before = listing.entries();
        tarvel::RealFolderOps fs;
        tarvel::RenameResult result;
        run = std::min(run, seconds([&] { result = tarvel::renameListing(listing, "Urlaub-", 1, fs); }));
        if (result.renamed != count) throw std::runtime_error("fuse run failed");
        const tarvel::RenamePlan plan = tarvel::planRename(before, card.path(), "Urlaub-", 1);
        bare = std::min(bare, seconds([&] {
            const int fd = ::open(card.path().c_str(), O_RDONLY | O_DIRECTORY);
            // Undoes the run by pairing plan.moves[i] with before[i], the same order assumption as
            // in measure.
            for (std::size_t i = 0; i < before.size(); ++i)
                if (::renameat(fd, plan.moves[i].newName.c_str(), fd, before[i].c_str()) != 0)
                    throw std::runtime_error("renameat");
            ::close(fd);
        }));
    }
    listing.goTo("/");
    std::printf("%6d files on fuse exFAT: run %.3f s, renameat %.3f s\n", count, run, bare);
    // A ratio above 1 means the engine's run took longer than the bare loop.
    std::printf("ratio fuse-run/fuse-renameat %.2f\n", run / bare);
}

}  // namespace

int main()
{
    tarvel::reuseFreedMemory();  // as the program does
    // The 10000-file figures are printed, but only the 100000-file ones feed the ratios below.
    measure(10000);
    const Figures f = measure(100000);
    std::printf("ratio run/renameat2 %.2f\n", f.run / f.renameat2);
    std::printf("ratio listing/ls %.2f\n", f.listing / f.ls);
    measureFuseCard(2000);
}
