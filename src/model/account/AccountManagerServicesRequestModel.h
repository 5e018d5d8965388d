// The listener of one request to the account-manager service, re-emitting its answer as signals
// (core thread).
#pragma once

#include "tool/AbstractObject.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <kestrova/account_manager_services.h>
#include <list>
#include <memory>
#include <string>

class AccountManagerServicesRequestModel
    : public ::Listener<kestrova::AccountManagerServicesRequest, kestrova::AccountManagerServicesRequestListener>,
      public kestrova::AccountManagerServicesRequestListener,
      public AbstractObject {
	Q_OBJECT
public:
	// Answers arrive once the owner hands the model its shared pointer (Listener::setSelf).
	explicit AccountManagerServicesRequestModel(const std::shared_ptr<kestrova::AccountManagerServicesRequest> &request,
	                                            QObject *parent = nullptr);
	~AccountManagerServicesRequestModel() override;

	void submit();
	kestrova::AccountManagerServicesRequest::Type getType() const;

	void onRequestSuccessful(const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request,
	                         const std::string &data) override;
	void onRequestError(const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request, int statusCode,
	                    const std::string &errorMessage,
	                    const std::shared_ptr<const kestrova::Dictionary> &parameterErrors) override;
	void onDevicesListFetched(const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request,
	                          const std::list<std::shared_ptr<kestrova::AccountDevice>> &devicesList) override;

signals:
	void requestSuccessfull(const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request,
	                        const std::string &data);
	void requestError(const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request, int statusCode,
	                  const std::string &errorMessage, const std::shared_ptr<const kestrova::Dictionary> &parameterErrors);
	void devicesListFetched(const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request,
	                        const std::list<std::shared_ptr<kestrova::AccountDevice>> &devicesList);

	DECLARE_ABSTRACT_OBJECT
};
