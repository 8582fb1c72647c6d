import QtQuick
import Engine

Picture { width: 56; height: 56; sprite: "icon_copper" }
