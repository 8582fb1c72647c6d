import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "DownloadPanel.Title"
        closable: false
        width: 600; height: 420
        Paragraph { row: "DownloadPanel.Hint"; y: 24; width: parent.width; centred: true }
        Label {
            objectName: "Text_FileSize"
            row: "DownloadPanel.Size"
            y: 110; width: parent.width
            size: Theme.titleSize; centred: true; color: Theme.vermilion
        }
        TextButton {
            objectName: "Btn_Download"
            row: "DownloadPanel.Download"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        }
    }
}
