// The desktop's own folder dialog (GtkFileChooserNative in folder mode, with its defaults).
#pragma once

#include <gtk/gtk.h>

#include <memory>

#include "shell/folder_picker.h"

namespace shell::detail {

// Modal over `parent` (which must outlive the picker). Runs a nested main loop while it shows.
std::shared_ptr<FolderPicker> make_native_folder_picker(GtkWindow* parent);

}  // namespace shell::detail
