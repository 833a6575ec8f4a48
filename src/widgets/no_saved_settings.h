#pragma once
// Tarvel keeps nothing between runs. Qt's dialogs would: the colour dialog
// writes its custom colours to the user's QtProject.conf when the program
// ends and reads them at the next start.

namespace tarvel {

// Sends every setting Qt reads or writes for the user to a place that holds
// none. Call before the first dialog is opened.
void keepNoSettings();

}  // namespace tarvel
