#pragma once

#include "kit/Widgets.h"

#include <optional>

namespace zendrik {

class Device;

/// The import box and the export box with their buttons, as the title menu and the settings both have them.
class SaveTextBoxes : public Widget {
    Q_OBJECT

public:
    SaveTextBoxes(QObject* owner, const char* name) : Widget(owner, name) {}

    struct Actions {
        /// Nothing leaves the export box as it is.
        std::function<std::optional<std::string>()> exportSave;
        std::function<void(const std::string&)> importSave;
        /// Copy with an empty export box empties the clipboard.
        bool copiesEmptyText = false;
    };
    void Connect(Device& device, const Actions& actions);

    WIDGET(Input, importValue)
    WIDGET(Button, PasteCodeButton)
    WIDGET(Button, ImportButton)
    WIDGET(Button, ClearImportButton)

    WIDGET(Input, exportValue)
    WIDGET(Button, ExportButton)
    WIDGET(Button, CopyCodeButton)
    WIDGET(Button, ClearExportButton)

private:
    void SetImportText(const std::string& text);
};

} // namespace zendrik
