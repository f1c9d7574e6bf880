import QtQuick
import Kit

// Any of the Assembly's three pages.
Page {
    id: page

    titleWidget: screen.TitleText
    header: [
        Caption { widget: page.screen.MysticalText; width: 200; height: parent.height; centered: true },
        Control {
            id: charge
            widget: page.screen.ChargeButton
            width: 215

            Box {
                x: 1
                y: 1
                width: (parent.width - 2) * charge.widget.fill
                height: parent.height - 2
                radius: Theme.radius - 1
                color: Theme.alpha(Theme.isTint(charge.tint) ? charge.tint : Theme.info, 0.25)
            }

            Caption { anchors { fill: parent; margins: 2 } text: charge.widget.text; size: Theme.smallSize; centered: true }
        }
    ]
}
