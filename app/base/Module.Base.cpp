/*
 * A module window that does not override HelpTopic gets the main window's topic.
 */
#include "Module.Base.h"

#include "Orvik.HelpViewer.h"

int TModuleForm::HelpTopic() const { return htMainWindow; }
