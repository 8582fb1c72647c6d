import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "Ladder.HeldTitle"
        width: 640; height: 676
        ScrollView {
            anchors { fill: parent; margins: 8 }
            CellGrid { objectName: "Trans_Buffs"; width: 552; columns: 2; cellWidth: 264; cellHeight: 260; columnSpacing: 24; rowSpacing: 16 }
        }
        EmptyHint { objectName: "Text_Empty"; row: "Ladder.NoBuffs" }
    }
}
