pragma Singleton
import QtQuick
import "../../../view/fakes"

// The account registration's answers, emitted by the tests; requests recorded.
Recorder {
	signal newAccountCreationSucceed(bool withEmail, string address, string sipIdentityAddress)
	signal registerNewAccountFailed(string errorMessage)
	signal tokenConversionSucceed
	signal linkingNewAccountWithCodeSucceed
	signal linkingNewAccountWithCodeFailed(string errorMessage)

	function linkNewAccountUsingCode(code, registerWithEmail, sipIdentityAddress) {
		record("linkNewAccountUsingCode", [code, registerWithEmail, sipIdentityAddress]);
	}
}
