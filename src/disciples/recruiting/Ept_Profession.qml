import QtQuick
import Engine

SinkButton {
    id: card

    width: 300; height: 270

    Card { anchors.fill: parent; state: card.state }
    Figure { objectName: "Img_Career"; x: 30; y: 96; scale: 1.35 }
    Label { objectName: "Text_Name"; x: 188; y: 60; size: Theme.nameSize }
    Paragraph { objectName: "Text_Growth"; row: "Ept_Profession.Growth"; x: 188; y: 120; width: 108; size: 22; color: Theme.faded }
    Picture { objectName: "Ept_Choice"; x: 240; y: 10; width: 48; height: 48; sprite: "ui_check" }
}
