#pragma once
// The exceptions of Tarvel. Every handler lets them escape to one guard at the
// outermost running handler, which shows errorBoxText(what()) in the error box.

#include <stdexcept>
#include <string>

namespace tarvel {

class TarvelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A folder could not be entered or read; code is the number shown in
// "E/A-Fehler %d" (already mapped from errno, see io_error.h).
class InOutError : public TarvelError {
public:
    InOutError(int code, const std::string& message) : TarvelError(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// A text that is no valid integer ("'%s' ist kein gültiger Integerwert").
class ConvertError : public TarvelError {
public:
    using TarvelError::TarvelError;
};

// A name part that would move files out of the folder or hide them.
class NamePartError : public TarvelError {
public:
    using TarvelError::TarvelError;
};

// Another Tarvel is renaming in the folder right now.
class FolderBusyError : public TarvelError {
public:
    FolderBusyError()
        : TarvelError("In diesem Ordner benennt gerade ein anderes Tarvel Dateien um. Bitte warten Sie, bis es "
                      "fertig ist")
    {
    }
};

// A run in the folder was cut short and must be finished first.
class InterruptedRunError : public TarvelError {
public:
    InterruptedRunError()
        : TarvelError("In diesem Ordner wurde eine Umbenennung unterbrochen; sie muss erst zu Ende geführt werden")
    {
    }
};

// A call into the system failed (mouse pointer, printer).
class SystemError : public TarvelError {
public:
    using TarvelError::TarvelError;
};

// The error box shows the message with a "." appended, unless the message is
// empty or already ends in "." or a character sorting at or below it.
std::string errorBoxText(const std::string& message);

}  // namespace tarvel
