/*
 * Default runDialog: no window is shown, and the dialog ends as cancelled.
 */
#include "form/services.h"

#include "form/project_dialog.h"

namespace form {

void Services::runDialog(DialogCore& dialog) { dialog.dismiss(); }

}  // namespace form
