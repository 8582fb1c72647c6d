import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "LetterBookPanel.Title"
        height: 1040
        Label { objectName: "Text_Found"; row: "LetterBookPanel.Found"; y: 6; width: parent.width; height: 44; size: 28; centred: true; color: Theme.vermilion }
        ScrollView {
            objectName: "LetterShow"
            anchors { fill: parent; topMargin: 56; leftMargin: 14; rightMargin: 14 }
            Column { spacing: 20; topPadding: 20; bottomPadding: 20 }
        }
    }
}
