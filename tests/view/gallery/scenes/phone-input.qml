import QtQuick
import Kestrova

// The phone-number input once the dial plans came: the French flag and "+33", a typed number,
// and the same input with its error line.
Rectangle {
	width: 420
	height: 260
	color: DefaultStyle.grey_0

	function prepare(test) {
		return () => plain.countryCode === "33" && withError.countryCode === "33"
	}

	Column {
		x: 20
		y: 20
		spacing: 20
		PhoneNumberInput {
			id: plain
			width: 360
			label: "Phone number"
			mandatory: true
			placeholderText: "Phone number"
			defaultCallingCode: "33"
			initialPhoneNumber: "612345678"
		}
		PhoneNumberInput {
			id: withError
			width: 360
			label: "Phone number"
			mandatory: true
			placeholderText: "Phone number"
			defaultCallingCode: "33"
			errorMessage: "Please enter a phone number"
		}
	}
}
