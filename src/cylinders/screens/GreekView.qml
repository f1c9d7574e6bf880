import QtQuick
import Kit

Page {
    id: view

    title: "Greek Atoms"

    Column {
        id: chart

        readonly property real rowHeight: (height + spacing) / view.screen.GreekElements.count - spacing
        readonly property real atomWidth: 62

        anchors.fill: parent
        spacing: 3

        Repeater {
            model: view.screen.GreekElements

            Row {
                id: family

                required property QtObject row

                spacing: chart.spacing

                Card {
                    objectName: family.row.objectName
                    width: chart.atomWidth
                    height: chart.rowHeight
                    tint: atom.tint

                    Picture {
                        anchors.centerIn: atom
                        size: atom.width * 1.75
                        picture: "atoms/orbits"
                        tint: Theme.mix(atom.tint, Theme.text, 0.5)
                    }

                    Orb {
                        id: atom
                        x: 20 - width / 2
                        anchors.verticalCenter: parent.verticalCenter
                        widget: family.row.Atom
                        width: Math.min(20, parent.height * 0.52)
                    }

                    Caption {
                        anchors { fill: parent; leftMargin: 36 }
                        widget: family.row.Symbol
                        size: 17
                        bold: true
                        centered: true
                    }
                }

                Repeater {
                    model: family.row.GreekMolecules

                    GreekMoleculeCell {
                        width: (chart.width - chart.atomWidth) / family.row.GreekMolecules.count - chart.spacing
                        height: chart.rowHeight
                    }
                }
            }
        }
    }
}
