import QtQuick
import Engine

Item {
    objectName: "ReputationBar"
    width: parent.width; height: 108

    Picture { objectName: "Img_Reputation"; x: 8; y: 4; width: 96; height: 96; sprite: "icon_reputation" }
    Label { objectName: "Text_Level"; row: "ReputationBar.Level"; x: 120; y: 6; size: Theme.nameSize }
    Bar {
        objectName: "Sld_Reputation"
        x: 120; y: 60; width: parent.width - 132; height: 34
        Label { objectName: "Text_Reputation"; row: "Common.Share"; anchors.centerIn: parent; size: 24; outlined: true }
    }
}
