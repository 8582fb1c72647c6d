import QtQuick
import Engine

Picture { sprite: "Chase_Stone" }
