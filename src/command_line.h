#pragma once
// What Tarvel makes of its command line: `tarvel [ORDNER]`, `--help`,
// `--version`. Names are bytes as the system gave them.

#include <optional>
#include <string>
#include <vector>

namespace tarvel {

struct CommandLine {
    enum class Action { Start, Help, Version, Refuse };
    Action action = Action::Start;
    std::optional<std::string> folder;  // none: start where the process was started
    std::string refusal;                // for Refuse: one German line, without its newline
};

CommandLine readCommandLine(const std::vector<std::string>& arguments);

// Makes folder the process's current folder, so that the window opens on it.
// Returns the German line that says why not, or an empty string.
std::string enterStartFolder(const std::string& folder);

std::string helpText();
std::string versionText();

// Exit codes: a wrong command line ends the program before any window.
constexpr int kExitWrongCommandLine = 2;

}  // namespace tarvel
