#include "widgets/sound.h"

#include <QApplication>

#include <canberra.h>

namespace tarvel {

void playWarningSound()
{
    // One context for the program's run: opening it is the slow part.
    static ca_context* context = [] {
        ca_context* created = nullptr;
        if (ca_context_create(&created) != CA_SUCCESS) return static_cast<ca_context*>(nullptr);
        ca_context_change_props(created, CA_PROP_APPLICATION_NAME, "Tarvel", nullptr);
        return created;
    }();
    if (context) {
        for (const char* event : {"system-bootup", "service-login"})
            if (ca_context_play(context, 0, CA_PROP_EVENT_ID, event, nullptr) == CA_SUCCESS) return;
    }
    QApplication::beep();
}

}  // namespace tarvel
