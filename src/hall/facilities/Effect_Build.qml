import QtQuick
import Engine

Item {
    width: 100; height: 100

    Figure { objectName: "Smoke"; anchors.centerIn: parent; figure: "build_smoke" }
}
