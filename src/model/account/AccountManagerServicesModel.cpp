#include "AccountManagerServicesModel.h"

#include "AccountManagerServicesRequestModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(AccountManagerServicesModel)

AccountManagerServicesModel::AccountManagerServicesModel(
    const std::shared_ptr<kestrova::AccountManagerServices> &services, QObject *parent)
    : QObject(parent), mServices(services) {
	Thread::mustBeInKestrovaThread(getClassName());
}

AccountManagerServicesModel::~AccountManagerServicesModel() {
	dropRequest();
}

void AccountManagerServicesModel::requestToken() {
	setRequestAndSubmit(mServices->createGetAccountCreationRequestTokenRequest());
}

void AccountManagerServicesModel::convertCreationRequestTokenIntoCreationToken(const std::string &requestToken) {
	setRequestAndSubmit(mServices->createGetAccountCreationTokenFromRequestTokenRequest(requestToken));
}

void AccountManagerServicesModel::createAccountUsingToken(const std::string &username, const std::string &password,
                                                          const std::string &token, const std::string &algorithm) {
	setRequestAndSubmit(mServices->createNewAccountUsingTokenRequest(username, password, algorithm, token));
}

void AccountManagerServicesModel::linkPhoneNumberBySms(const std::shared_ptr<const kestrova::Address> &address,
                                                       const std::string &phoneNumber) {
	setRequestAndSubmit(mServices->createSendPhoneNumberLinkingCodeBySmsRequest(address, phoneNumber));
}

void AccountManagerServicesModel::linkPhoneNumberToAccountUsingCode(
    const std::shared_ptr<const kestrova::Address> &address, const std::string &code) {
	setRequestAndSubmit(mServices->createLinkPhoneNumberToAccountUsingCodeRequest(address, code));
}

void AccountManagerServicesModel::linkEmailByEmail(const std::shared_ptr<const kestrova::Address> &address,
                                                   const std::string &email) {
	setRequestAndSubmit(mServices->createSendEmailLinkingCodeByEmailRequest(address, email));
}

void AccountManagerServicesModel::linkEmailToAccountUsingCode(const std::shared_ptr<const kestrova::Address> &address,
                                                              const std::string &code) {
	setRequestAndSubmit(mServices->createLinkEmailToAccountUsingCodeRequest(address, code));
}

void AccountManagerServicesModel::getDeviceList(const std::shared_ptr<const kestrova::Address> &address) {
	setRequestAndSubmit(mServices->createGetDevicesListRequest(address));
}

void AccountManagerServicesModel::deleteDevice(const std::shared_ptr<const kestrova::Address> &address,
                                               const std::shared_ptr<kestrova::AccountDevice> &device) {
	setRequestAndSubmit(mServices->createDeleteDeviceRequest(address, device));
}

void AccountManagerServicesModel::dropRequest() {
	if (!mRequest) return;
	disconnect(mRequest.get(), nullptr, this, nullptr);
	mRequest->setSelf(nullptr);
	mRequest.reset();
}

void AccountManagerServicesModel::setRequestAndSubmit(
    const std::shared_ptr<kestrova::AccountManagerServicesRequest> &request) {
	dropRequest();
	if (!request) return;
	mRequest = UtilsBase::makeQObject_ptr<AccountManagerServicesRequestModel>(request);
	mRequest->setSelf(std::shared_ptr<kestrova::AccountManagerServicesRequestListener>(mRequest, mRequest.get()));
	using Request = AccountManagerServicesRequestModel;
	connect(mRequest.get(), &Request::requestSuccessfull, this, &AccountManagerServicesModel::requestSuccessfull);
	connect(mRequest.get(), &Request::devicesListFetched, this, &AccountManagerServicesModel::devicesListFetched);
	connect(mRequest.get(), &Request::requestError, this,
	        [this](const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &failed, int statusCode,
	               const std::string &errorMessage,
	               const std::shared_ptr<const kestrova::Dictionary> &parameterErrors) {
		        dropRequest();
		        emit requestError(failed, statusCode, errorMessage, parameterErrors);
	        });
	mRequest->submit();
}
