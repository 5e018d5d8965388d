#include "AccountManagerServicesRequestModel.h"

#include "tool/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(AccountManagerServicesRequestModel)

AccountManagerServicesRequestModel::AccountManagerServicesRequestModel(
    const std::shared_ptr<kestrova::AccountManagerServicesRequest> &request, QObject *parent)
    : ::Listener<kestrova::AccountManagerServicesRequest, kestrova::AccountManagerServicesRequestListener>(request,
                                                                                                          parent) {
	Thread::mustBeInKestrovaThread(getClassName());
}

AccountManagerServicesRequestModel::~AccountManagerServicesRequestModel() {
	Thread::mustBeInKestrovaThread("~" + getClassName());
}

void AccountManagerServicesRequestModel::submit() {
	if (mMonitor) mMonitor->submit();
}

kestrova::AccountManagerServicesRequest::Type AccountManagerServicesRequestModel::getType() const {
	return mMonitor->getType();
}

void AccountManagerServicesRequestModel::onRequestSuccessful(
    const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request, const std::string &data) {
	emit requestSuccessfull(request, data);
}

void AccountManagerServicesRequestModel::onRequestError(
    const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request, int statusCode,
    const std::string &errorMessage, const std::shared_ptr<const kestrova::Dictionary> &parameterErrors) {
	emit requestError(request, statusCode, errorMessage, parameterErrors);
}

void AccountManagerServicesRequestModel::onDevicesListFetched(
    const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request,
    const std::list<std::shared_ptr<kestrova::AccountDevice>> &devicesList) {
	emit devicesListFetched(request, devicesList);
}
