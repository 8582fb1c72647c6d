import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "Battle.GiveUp"
        width: 620; height: 380
        Paragraph { row: "Battle.GiveUpQuestion"; y: 36; width: parent.width; size: 30; centred: true }
        TextButton { objectName: "Btn_No"; row: "Common.Cancel"; x: 14; y: 180; colour: "green" }
        TextButton { objectName: "Btn_Yes"; row: "Common.Confirm"; x: 294; y: 180 }
    }
}
