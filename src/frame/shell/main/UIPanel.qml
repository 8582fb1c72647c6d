import QtQuick

Item {
    UIMainPanel { objectName: "UIMainPanel"; anchors.fill: parent }
}
