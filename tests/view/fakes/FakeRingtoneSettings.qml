import QtQuick
import OrvelleTest

// Stands in for the ringtone members of SettingsCpp over a package folder and a store of the
// test's own: the list and the import are the program's (through TestProbe), the draft is here.
Recorder {
	id: settings

	// The folder holding "tovik7/ringtones/catalog.json", and where imports are stored.
	property string packageFolder
	property string storeFolder

	property string ringtonePath: ""
	readonly property string ringtoneName: ringtonePath.length ? ringtonePath.split("/").pop() : ""
	readonly property url ringtoneFolder: ringtonePath.length ? "file://" + ringtonePath.substring(0, ringtonePath.lastIndexOf("/")) : ""
	readonly property var ringtonePresets: TestProbe.ringtonePresets(packageFolder, ringtonePath)
	property bool isSaved: true

	signal ringtoneChanged

	function setRingtone(path) {
		if (path === ringtonePath)
			return
		ringtonePath = path
		ringtoneChanged()
		isSaved = false
	}

	function importRingtone(url) {
		record("importRingtone", [url])
		const result = TestProbe.importRingtone(url, storeFolder)
		if (result.error === "")
			setRingtone(result.path)
		return result.error
	}
}
