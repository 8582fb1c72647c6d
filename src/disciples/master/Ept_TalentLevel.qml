import QtQuick
import Engine

// One tier of the talent tree, marked once it is open.
Card {
    width: 584; height: 128

    Label { objectName: "Text_Point"; row: "Ept_TalentLevel.Point"; x: 12; width: 110; height: 128; size: 24; centred: true }
    Row { objectName: "Cells"; x: 130; y: 2 }
}
