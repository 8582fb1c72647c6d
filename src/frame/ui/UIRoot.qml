import QtQuick

Item {
    z: 1

    Item { objectName: "BgTrans"; anchors.fill: parent }
    Item { objectName: "AnimationUnderTrans"; anchors.fill: parent }
    Item { objectName: "CommonTrans"; anchors.fill: parent }
    Item { objectName: "AnimationOnTrans"; anchors.fill: parent }
    Item { objectName: "PopUITrans"; anchors.fill: parent }
    Item { objectName: "ConstTrans"; anchors.fill: parent }
    Item { objectName: "ToastTrans"; anchors.fill: parent }
    Item { objectName: "ForwardTrans"; anchors.fill: parent }
}
