import QtQuick
import Kit

Column {
    id: panel

    required property QtObject screen

    component Step: Box {
        id: step

        property int number
        property string text
        property alias button: action.widget
        property alias buttonText: action.text
        property alias picture: action.picture

        width: parent.width
        height: (panel.height - heading.height) / 2 - panel.spacing
        radius: Theme.radius
        color: Theme.well

        Caption { width: 44; height: parent.height; text: step.number; size: 26; bold: true; centered: true; baseColor: Theme.accent }
        Caption { anchors { fill: parent; margins: Theme.smallGap; leftMargin: 44; rightMargin: action.width + 2 * Theme.gap } text: step.text }

        PushButton {
            id: action
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 125
            height: 36
            pictureSize: 14
        }
    }

    spacing: Theme.gap

    PanelHeading { id: heading; picture: "glyphs/bug"; title: "Report a problem"; advice: "The logs help us find out what went wrong." }

    Step {
        number: 1
        text: "Put the logs of this run and the one before on the clipboard."
        button: panel.screen.CopyLogsButton
        picture: "glyphs/copy"
    }

    Step {
        number: 2
        text: "Paste them on a paste site, and send us its link with what happened."
        button: panel.screen.OpenPasteSiteButton
        buttonText: "Open Paste Site"
        picture: "glyphs/link"
    }
}
