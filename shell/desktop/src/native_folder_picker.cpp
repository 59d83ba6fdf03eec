/*
 * Shows the GTK folder dialog and waits for the answer, which is a path, an empty path if the
 * chosen folder has no local one, or no value if the dialog was dismissed.
 */
#include "native_folder_picker.h"

namespace shell::detail {
namespace {

class NativeFolderPicker final : public FolderPicker {
 public:
  explicit NativeFolderPicker(GtkWindow* parent) : parent_(parent) {}

  std::optional<std::filesystem::path> pick_folder() override {
    GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
        nullptr, parent_, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, nullptr, nullptr);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    std::optional<std::filesystem::path> chosen;
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
      if (char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
        chosen = std::filesystem::path(name);
        g_free(name);
      } else {
        chosen = std::filesystem::path();  // a chosen folder without a local path
      }
    }
    // The dialog object is owned here, unlike a GTK window, and every outcome passes this line.
    g_object_unref(dialog);
    return chosen;
  }

 private:
  GtkWindow* parent_;
};

}  // namespace

std::shared_ptr<FolderPicker> make_native_folder_picker(GtkWindow* parent) {
  return std::make_shared<NativeFolderPicker>(parent);
}

}  // namespace shell::detail
