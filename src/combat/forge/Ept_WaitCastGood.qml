import QtQuick
import Engine

Item {
    width: 144; height: 260

    Ept_PropertyGot { objectName: "Ept_Equipment"; x: 16; y: 14 }
    TextButton { objectName: "Btn_Delete"; row: "CastPanel.Delete"; x: 10; y: 178; width: 124; height: 76 }
}
