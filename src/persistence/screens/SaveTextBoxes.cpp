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
    SetImportText("", false);
    PasteCodeButton.OnPress([this, &device] { SetImportText(device.ClipboardText(), true); });
    ImportButton.OnPress([this, actions] { actions.importSave(importValue.Text()); });
    ClearImportButton.OnPress([this] { SetImportText("", false); });

    SetExportText("");
    ExportButton.OnPress([this, actions] {
        if (const auto text = actions.exportSave())
            SetExportText(*text);
    });
    CopyCodeButton.OnPress([this, &device] { CopyCode(device); });
    ClearExportButton.OnPress([this] { SetExportText(""); });
}

void SaveTextBoxes::SetImportText(const std::string& text, bool pasted)
{
    // One byte too many is as sure to be refused as all the rest.
    importValue.SetText(std::string_view(text).substr(0, MaxSaveBytes + 1));
    ShowStatus(PasteCodeButton, pasted ? "Pasted!" : "Paste", pasted ? Colors::Green : Colors::White);
}

void SaveTextBoxes::SetExportText(const std::string& text)
{
    exportValue.SetText(text);
    ShowStatus(CopyCodeButton, "Copy");
}

void SaveTextBoxes::CopyCode(Device& device)
{
    if (exportValue.Text().empty())
        return;
    device.SetClipboardText(exportValue.Text());
    ShowStatus(CopyCodeButton, "Copied!", Colors::Green);
}

} // namespace zendrik

#include "moc_SaveTextBoxes.cpp"
