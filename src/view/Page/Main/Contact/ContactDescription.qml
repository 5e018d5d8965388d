import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// An account's display name over its SIP identity (its user part while addresses are hidden).
ColumnLayout {
	id: mainItem

	// An AccountGui.
	property var account: null
	property string topText: account ? account.core.displayName || "" : ""
	property string bottomText: account ? (SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(account.core.identityAddress)
																		 : account.core.identityAddress || "") : ""

	spacing: 0
	implicitWidth: topLine.implicitWidth

	Text {
		id: topLine
		objectName: "topLine"
		Layout.fillWidth: true
		Layout.fillHeight: true
		visible: text.length > 0
		text: mainItem.topText
		maximumLineCount: 1
		wrapMode: Text.WrapAnywhere
		verticalAlignment: bottomLine.visible ? Text.AlignBottom : Text.AlignVCenter
		color: DefaultStyle.main2_700
		font.pixelSize: Typography.p1.pixelSize
		font.weight: Typography.p1.weight
	}
	Text {
		id: bottomLine
		objectName: "bottomLine"
		Layout.fillWidth: true
		Layout.fillHeight: true
		visible: text.length > 0
		text: mainItem.bottomText
		maximumLineCount: 1
		wrapMode: Text.WrapAnywhere
		verticalAlignment: topLine.visible ? Text.AlignTop : Text.AlignVCenter
		color: DefaultStyle.main2_400
		font.pixelSize: Utils.getSizeWithScreenRatio(12)
		font.weight: Font.Light
	}
}
