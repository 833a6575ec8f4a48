/*
 * Writes and reads the run journal's text. planText writes one plan block: a "g" line, one "f"
 * line for each file, one line for each op and an "e" line. recordText writes a single mark line.
 * parseJournal reads the header and the lines that end in a newline, and keeps the last plan that
 * parses whole, together with the mark lines after it. Names and the description are
 * percent-escaped, so a single blank always separates fields.
 */
#include "renaming/run_journal.h"

#include <algorithm>
#include <charconv>

namespace tarvel {
namespace {

constexpr std::string_view kHeader = "tarvel-protokoll 1\n";

// Names are bytes: blanks, line ends and "%" are written as %XX.
bool plain(unsigned char c)
{
    // Control bytes, blank, "%" and DEL are escaped; every other byte, including bytes above 0x7F,
    // is written as it is.
    return c > 0x20 && c != '%' && c != 0x7F;
}

void appendEscaped(std::string& out, std::string_view name)
{
    static const char hex[] = "0123456789ABCDEF";
    // A name with nothing to escape is appended in one piece. Otherwise each bad byte becomes "%"
    // and two uppercase hex digits, for example a blank becomes %20.
    if (std::all_of(name.begin(), name.end(), [](char c) { return plain(static_cast<unsigned char>(c)); })) {
        out.append(name);
        return;
    }
    for (unsigned char c : name) {
        if (!plain(c)) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
}

bool unescape(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        if (i + 2 >= text.size()) return false;
        // Exactly the two characters after "%" are read as hex, either case. A "%" without two
        // following digits, or with a non-hex digit, makes the whole field invalid.
        const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (ec != std::errc() || end != text.data() + i + 3) return false;
        out += static_cast<char>(value);
        i += 2;
    }
    return true;
}

std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> out;
    // Splits on every single blank. Adjacent blanks, or a blank at the end, give empty fields, and
    // an empty line gives one empty field.
    for (std::size_t at = 0; at <= line.size();) {
        const std::size_t blank = line.find(' ', at);
        const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
        out.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

bool number(std::string_view text, std::size_t& value)
{
    // The whole text must be decimal digits; an empty text fails.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// One plan from "g" to "e"; false when it is cut short or garbled.
bool parsePlan(const std::vector<std::string_view>& lines, std::size_t& at, JournalPlan& plan, int& generation)
{
    const auto head = fields(lines[at]);
    std::size_t gen = 0, fileCount = 0, opCount = 0;
    // The description is the fifth field. An empty one is written after a trailing blank, which
    // fields returns as an empty fifth field.
    if (head.size() != 5 || head[0] != "g" || !number(head[1], gen) || !number(head[2], fileCount)
        || !number(head[3], opCount) || !unescape(head[4], plan.description))
        return false;
    if (at + 1 + fileCount + opCount >= lines.size()) return false;
    plan.files.resize(fileCount);
    for (std::size_t f = 0; f < fileCount; ++f) {
        const auto parts = fields(lines[at + 1 + f]);
        JournalFile& file = plan.files[f];
        if ((parts.size() != 3 && parts.size() != 4) || parts[0] != "f" || !unescape(parts[1], file.start)
            || !unescape(parts[2], file.target))
            return false;
        // A file line without a fourth field falls back to its start name, matching planText,
        // which writes the fallback only when it differs.
        file.fallback = file.start;
        if (parts.size() == 4 && !unescape(parts[3], file.fallback)) return false;
    }
    plan.ops.resize(opCount);
    for (std::size_t o = 0; o < opCount; ++o) {
        const auto parts = fields(lines[at + 1 + fileCount + o]);
        JournalOp& op = plan.ops[o];
        // The op letter is one character and the file index must lie within the plan. Only Park
        // carries a third field, and a letter that is no OpKind is rejected.
        if (parts.size() < 2 || parts[0].size() != 1 || !number(parts[1], op.file) || op.file >= fileCount) return false;
        op.kind = static_cast<OpKind>(parts[0][0]);
        if (op.kind == OpKind::Park) {
            if (parts.size() != 3 || !unescape(parts[2], op.to)) return false;
        } else if ((op.kind == OpKind::Move || op.kind == OpKind::Unpark) && parts.size() == 2) {
        } else {
            return false;
        }
    }
    at += 1 + fileCount + opCount;
    // The closing line must repeat the generation of the "g" line.
    if (lines[at] != "e " + std::to_string(gen)) return false;
    ++at;
    generation = static_cast<int>(gen);
    return true;
}

void appendNumber(std::string& out, std::size_t value)
{
    // 24 characters hold every decimal value a 64-bit size_t can take.
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

}  // namespace

std::string planText(const std::string& description, const std::vector<JournalFile>& files,
                     const std::vector<JournalOp>& ops, int generation)
{
    std::string out;
    std::size_t size = 64 + description.size() + 16 * ops.size();
    for (const JournalFile& file : files) size += 8 + file.start.size() + file.target.size();
    out.reserve(size);
    // Only the first plan starts the file with the header. Later plans are appended after earlier
    // ones.
    if (generation == 1) out += kHeader;
    out += "g " + std::to_string(generation) + ' ' + std::to_string(files.size()) + ' ' + std::to_string(ops.size())
           + ' ';
    appendEscaped(out, description);
    out += '\n';
    for (const JournalFile& file : files) {
        out += "f ";
        appendEscaped(out, file.start);
        out += ' ';
        appendEscaped(out, file.target);
        if (file.fallback != file.start) {
            out += ' ';
            appendEscaped(out, file.fallback);
        }
        out += '\n';
    }
    for (const JournalOp& op : ops) {
        out += static_cast<char>(op.kind);
        out += ' ';
        appendNumber(out, op.file);
        if (op.kind == OpKind::Park) {
            out += ' ';
            appendEscaped(out, op.to);
        }
        out += '\n';
    }
    out += "e " + std::to_string(generation) + '\n';
    return out;
}

std::string recordText(Mark mark, std::size_t op)
{
    std::string out(1, static_cast<char>(mark));
    out += ' ';
    out += std::to_string(op);
    out += '\n';
    return out;
}

ParsedJournal parseJournal(std::string_view content)
{
    ParsedJournal out;
    // Without the header the result is incomplete with no plan, as for an empty file.
    if (content.substr(0, kHeader.size()) != kHeader) return out;
    // Only whole lines count: the last one may have been cut by the crash.
    std::vector<std::string_view> lines;
    for (std::size_t at = kHeader.size(); at < content.size();) {
        const std::size_t end = content.find('\n', at);
        if (end == std::string_view::npos) break;
        lines.push_back(content.substr(at, end - at));
        at = end + 1;
    }
    // Each whole plan replaces the one before and clears its marks, so only the marks after the
    // last whole plan count.
    for (std::size_t at = 0; at < lines.size();) {
        if (lines[at].substr(0, 2) == "g ") {
            JournalPlan plan;
            int generation = 0;
            std::size_t next = at;
            if (!parsePlan(lines, next, plan, generation)) break;  // a plan cut short: its moves never began
            out.complete = true;
            out.generation = generation;
            out.plan = std::move(plan);
            out.records.clear();
            at = next;
            continue;
        }
        const auto parts = fields(lines[at]);
        std::size_t op = 0;
        // The first line that is not a valid mark for the current plan ends the parse. Everything
        // read before it is kept.
        if (!out.complete || parts.size() != 2 || parts[0].size() != 1 || !number(parts[1], op)
            || op >= out.plan.ops.size())
            break;
        const char mark = parts[0][0];
        if (mark != 'I' && mark != 'T' && mark != 'X' && mark != 'B') break;
        out.records.push_back({static_cast<Mark>(mark), op});
        ++at;
    }
    return out;
}

}  // namespace tarvel
