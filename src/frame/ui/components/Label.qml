import QtQuick

// A text. `row` is its key in content/text/labels; without one, the code gives it its words.
Text {
    property string row
    property int size: Theme.bodySize
    property bool centred: false
    // Allows <b>, <br> and <font color>.
    property bool rich: false
    // Light lettering with an ink edge, for use over pictures.
    property bool outlined: false
    // Shrinks, down to the smallest size, to fit the box that it is given.
    property bool shrinks: false

    color: outlined ? Theme.paper : Theme.ink
    // Unhinted, as phones draw text: a character's first showing then costs a third of what the hinter takes.
    font { family: Theme.font; bold: true; pixelSize: size; hintingPreference: Font.PreferNoHinting }
    fontSizeMode: shrinks ? Text.Fit : Text.FixedSize
    minimumPixelSize: Theme.smallSize
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.ink
    textFormat: rich ? Text.StyledText : Text.PlainText
}
