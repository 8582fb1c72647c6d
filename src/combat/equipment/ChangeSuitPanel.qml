import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "ChangeSuitPanel.Title"
        Label { row: "ChangeSuitPanel.Hint"; width: parent.width; height: 44; centred: true; size: 24; color: Theme.faded }
        ScrollView {
            anchors { fill: parent; margins: 8; topMargin: 52 }
            CellGrid { objectName: "Content"; columns: 1; cellWidth: 612; cellHeight: 286; rowSpacing: 12 }
        }
    }
}
