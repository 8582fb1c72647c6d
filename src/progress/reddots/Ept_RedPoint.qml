import QtQuick
import Engine

// A notification dot on the top right corner of its parent. It needs no code, only one of:
//
//   Ept_RedPoint { detail: "DailyTask" }                   one RedPointTreeDetailType
//   Ept_RedPoint { tree: "Letter" }                        everything below a RedPointTreeType
//   Ept_RedPoint { tree: "Mystery"; searchPath: "1,2" }    any node of content/reddots/tree.txt
//
// The dots of one disciple or ranger wait for Ept_RedPoint::SetMultIDBelow.
Item {
    readonly property string script: "Ept_RedPoint"
    property string detail
    property string tree
    property string searchPath: "1"

    objectName: "Ept_RedPoint"
    x: parent ? parent.width - 24 : 0; y: -4
    width: 28; height: 28

    Picture { objectName: "Img_RedPoint"; visible: false; anchors.fill: parent; sprite: "ui_dot" }
}
