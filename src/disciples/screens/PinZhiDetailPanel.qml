import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "PinZhiDetailPanel.Title"
        width: 640; height: 420
        AptitudeRow { y: 8 }
        Paragraph { row: "PinZhiDetailPanel.Hint"; y: 222; width: parent.width; size: 26; centred: true; color: Theme.faded }
    }
}
