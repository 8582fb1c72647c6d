import QtQuick
import Engine

// The frame of a special guest's game. Children go in the 628-wide box beneath the guest's card.
Item {
    id: screen
    property string titleRow
    property int gameHeight: 640
    default property alias game: table.data

    Backdrop {}
    Sheet {
        titleRow: screen.titleRow
        height: screen.gameHeight + 366
        Card {
            width: parent.width; height: 248
            Picture { objectName: "Img_Character"; x: 8; y: 12; width: 200; height: 228 }
            Label { objectName: "Text_Name"; x: 214; y: 16; size: Theme.nameSize }
            Paragraph { objectName: "Text_Des"; x: 214; y: 66; width: 396; size: 24; color: Theme.faded }
            Paragraph { objectName: "Text_Skill"; x: 214; y: 148; width: 396; size: 26; color: Theme.vermilion }
        }
        Item { id: table; y: 262; width: parent.width; height: screen.gameHeight }
    }
}
