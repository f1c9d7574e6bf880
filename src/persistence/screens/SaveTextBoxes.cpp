/*
 * Moves save texts between the clipboard, the two boxes and the actions that the owner hands in.
 * An import goes from the clipboard to its box and on to `importSave`; an export goes from
 * `exportSave` to its box and on to the clipboard, each step on its own press. The callbacks copy
 * the actions but refer to `device`, which must outlive them.
 */
#include "persistence/screens/SaveTextBoxes.h"

#include "core/DecodeError.h"
#include "platform/Device.h"

namespace zendrik {
namespace {

void ShowStatus(Button& button, std::string_view text, Color tint = Colors::White)
{
    button.SetText(text);
    button.SetTint(tint);
}

} // namespace

void SaveTextBoxes::Connect(Device& device, const Actions& actions)
{
    SetImportText("");
    ShowStatus(PasteCodeButton, "Paste");
    PasteCodeButton.OnPress([this, &device] {
        SetImportText(device.ClipboardText());
        ShowStatus(PasteCodeButton, "Pasted!", Colors::Green);
    });
    ImportButton.OnPress([this, actions] { actions.importSave(importValue.Text()); });
    ClearImportButton.OnPress([this] { SetImportText(""); });

    exportValue.SetText("");
    ShowStatus(CopyCodeButton, "Copy");
    ExportButton.OnPress([this, actions] {
        if (const auto text = actions.exportSave())
            exportValue.SetText(*text);
    });
    CopyCodeButton.OnPress([this, &device, copiesEmptyText = actions.copiesEmptyText] {
        if (exportValue.Text().empty() && !copiesEmptyText)
            return;
        device.SetClipboardText(exportValue.Text());
        ShowStatus(CopyCodeButton, "Copied!", Colors::Green);
    });
    ClearExportButton.OnPress([this] { exportValue.SetText(""); });
}

// Cut to exactly `MaxSaveBytes`, a text that is too long would pass for one of the allowed length.
void SaveTextBoxes::SetImportText(const std::string& text)
{
    // One byte too many is as sure to be refused as all the rest.
    importValue.SetText(std::string_view(text).substr(0, MaxSaveBytes + 1));
}

} // namespace zendrik

#include "moc_SaveTextBoxes.cpp"
