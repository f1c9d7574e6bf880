pragma Singleton
import QtQuick

// A night laboratory: calm dark panels, and all the colour in the glassware and the numbers.
QtObject {
    readonly property color skyTop: "#0b1020"
    readonly property color skyBottom: "#171233"
    readonly property color sideBar: "#10152b"
    readonly property color card: "#1b2240"
    readonly property color control: "#252e58"
    readonly property color selected: "#2a3468"
    readonly property color outline: "#2c3560"
    readonly property color well: "#0c1024"
    readonly property color dim: "#b8050814"
    readonly property color text: "#e8ecf8"
    readonly property color secondaryText: "#98a2cc"
    readonly property color good: "#34e06b"
    readonly property color bad: "#ff4d5e"
    readonly property color info: "#00b5ff"
    readonly property color gold: "#edb814"
    readonly property color research: "#7a1fd6"
    readonly property color fire: "#ff7a33"
    readonly property color ice: "#9fe6ff"
    readonly property color diamond: "#16efde"
    readonly property color feltTop: "#14594f"
    readonly property color feltBottom: "#0c2f3a"

    readonly property real titleSize: 20
    readonly property real headingSize: 14
    readonly property real figureSize: 13
    readonly property real bodySize: 11
    readonly property real smallSize: 10
    readonly property real tinySize: 8

    readonly property real radius: 8
    readonly property real smallGap: 5
    readonly property real gap: 10
    readonly property real controlHeight: 30
    readonly property real sideBarWidth: 150
    readonly property real bannerRoom: 36

    // What a list scrolls by for a step of the wheel, which Qt gives as 120 eighths of a degree.
    function wheelScroll(angleDelta: real): real {
        return angleDelta / 120 * 60
    }

    readonly property int quick: 120
    readonly property int calm: 300
    readonly property int slow: 900

    // Set by the window.
    property color accent: "#adff00"
    property bool sideBarOnRight: false
    property Item popUpLayer: null

    function alpha(color: color, opacity: real): color {
        return Qt.rgba(color.r, color.g, color.b, opacity)
    }

    function mix(base: color, other: color, share: real): color {
        return Qt.tint(base, alpha(other, share))
    }

    function isTint(tint: color): bool {
        return tint.a > 0 && (tint.r < 1 || tint.g < 1 || tint.b < 1)
    }

    // A colour too dark for the panels, such as the Black item's, is lifted until it shows.
    function visibleOnPanel(color: color): color {
        return color.hsvValue < 0.3 ? alpha(mix(alpha(color, 1), secondaryText, 0.6), color.a) : color
    }

    // Brings a deep shade, such as an item's information colour, to full light.
    function vivid(color: color): color {
        return visibleOnPanel(Qt.hsva(Math.max(0, color.hsvHue), color.hsvSaturation, Math.min(1, color.hsvValue * 3.8), color.a))
    }

    // Pure red is hard to read on blue.
    function readable(color: color): color {
        return color.r === 1 && color.g === 0 && color.b === 0 ? alpha(bad, color.a) : color
    }

    // A tint shows as an outline and a dim fill, so that the text on it stays readable.
    function tintedFill(base: color, tint: color): color {
        return isTint(tint) ? mix(base, tint, 0.2 * tint.a) : base
    }

    function tintedOutline(tint: color): color {
        return isTint(tint) ? mix(outline, visibleOnPanel(tint), 0.8 * tint.a) : outline
    }
}
