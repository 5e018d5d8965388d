import QtQuick
import QtQuick.Window

// A hosting window (declare it with `id: mainWindow`, and hand it to TestProbe.setMainWindow for
// what goes to the main window): records confirmations, loading popups, toasts and contact
// navigation on `log`, and answers each confirmation with `answer` (1 Confirm, 0 Cancel).
Window {
	property int answer: 1
	// ["confirm|title|text", "loading|text|cancel", "closeLoading", "toast|title|text|success", …]
	property var log: []

	function add(entry) {
		log = log.concat([entry])
	}
	function entries(kind) {
		return log.filter(entry => entry.split("|")[0] === kind)
	}
	function clearLog() {
		log = []
	}
	function showConfirmationLambdaPopup(title, text, details, callback) {
		add("confirm|" + title + "|" + text)
		callback(answer)
	}
	function showLoadingPopup(text, cancelButtonVisible, callback) {
		add("loading|" + text + "|" + !!cancelButtonVisible)
	}
	function closeLoadingPopup() {
		add("closeLoading")
	}
	function showInformationPopup(title, description, isSuccess) {
		add("toast|" + title + "|" + description + "|" + !!isSuccess)
	}
	function displayContactPage(address) {
		add("contactPage|" + address)
	}
	function displayCreateContactPage(name, address) {
		add("createContactPage|" + name + "|" + address)
	}
	function scheduleMeeting(subject, addresses) {
		add("scheduleMeeting|" + subject + "|" + addresses.join(","))
	}
}
