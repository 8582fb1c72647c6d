import QtQuick
import Engine

Picture { width: 68; height: 68; sprite: "icon_reputation" }
