import QtQuick
import Engine

// A piece with its stars, 112 × 148. It follows a smaller `width`, and is square when it is not `named`.
Item {
    id: piece
    property bool named: true

    component Star: Picture { visible: false; width: 24; height: 24; sprite: "ui_star" }

    objectName: "Ept_Equipment"
    width: 112; height: cell.height

    Ept_PropertyGot { id: cell; objectName: "Cell"; width: piece.width; named: piece.named }
    Row {
        objectName: "Stars"
        anchors.horizontalCenter: parent.horizontalCenter
        y: piece.width - 26
        spacing: -4
        Star {} Star {} Star {} Star {} Star {}
    }
}
