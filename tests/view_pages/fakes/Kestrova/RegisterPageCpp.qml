pragma Singleton
import QtQuick
import "../../../view/fakes"

// The account registration's answers, emitted by the tests; requests recorded.
Recorder {
	signal newAccountCreationSucceed(bool withEmail, string address, string sipIdentityAddress)
	signal registerNewAccountFailed(string errorMessage)
	signal errorInField(string field, string error)
	signal phoneNumberValidationNotAvailable
	signal tokenConversionSucceed
	signal linkingNewAccountWithCodeSucceed
	signal linkingNewAccountWithCodeFailed(string errorMessage)

	// Recorded with the arguments as passed: the e-mail form leaves out the last two.
	function registerNewAccount(username, password, email, countryCallingCode, phoneNumber) {
		record("registerNewAccount", arguments);
	}
	function linkNewAccountUsingCode(code, registerWithEmail, sipIdentityAddress) {
		record("linkNewAccountUsingCode", [code, registerWithEmail, sipIdentityAddress]);
	}
}
