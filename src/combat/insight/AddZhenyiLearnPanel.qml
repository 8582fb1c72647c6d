import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "AddZhenyiLearnPanel.Title"
        height: 900
        Label { row: "AddZhenyiLearnPanel.Hint"; width: parent.width; height: 44; centred: true; size: 24; color: Theme.faded }
        ScrollView {
            anchors { fill: parent; topMargin: 52 }
            CellGrid { objectName: "Content"; columns: 4; cellWidth: 157; cellHeight: 206 }
        }
        EmptyPicture { objectName: "Img_NoCard"; sprite: "Landmark_MysteryStall"; row: "AddZhenyiLearnPanel.Empty" }
    }
}
