// Authentication requests of the core: a bearer-token request starts an OpenID sign-in, whose
// countdown reaches the shell through the bus; every request is then relayed.
#include "CoreModel.h"

#include "model/auth/OIDCModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <kestrova/auth_info.h>

void CoreModel::onAuthenticationRequested(const CorePtr &core, const std::shared_ptr<kestrova::AuthInfo> &authInfo,
                                          kestrova::AuthMethod method) {
	if (method == kestrova::AuthMethod::Bearer) {
		const QString server = UtilsBase::coreStringToAppString(authInfo->getAuthorizationServer());
		const QString username = UtilsBase::coreStringToAppString(authInfo->getUsername());
		const QString realm = UtilsBase::coreStringToAppString(authInfo->getRealm());
		if (!server.isEmpty()) {
			qDebug().noquote() << "onAuthenticationRequested for Bearer. Initialize OpenID connection for " + username +
			                          "@" + realm + " at " + server;
			// The same user, realm and server make one entry: a new request replaces the model.
			auto *model = new OIDCModel(authInfo, this);
			mOpenIdConnections[username + "@" + realm + " " + server] = model;
			// start() runs the countdown and the discovery once these connections exist.
			connect(model, &OIDCModel::timeoutTimerStarted, this, [this] {
				Thread::mustBeInKestrovaThread(log().arg("timeoutTimerStarted"));
				emit timeoutTimerStarted();
				qDebug().noquote() << log().arg("start refresh timer");
			});
			connect(model, &OIDCModel::requestFailed, this, [this, model](const QString &error) {
				Thread::mustBeInKestrovaThread(log().arg("requestFailed"));
				qWarning().noquote() << log().arg("Request failed") << error;
				emit oidcRequestFailed(error);
				model->forceTimeout();
			});
			connect(model, &OIDCModel::finished, this, [this] {
				Thread::mustBeInKestrovaThread(log().arg("finished"));
				qInfo().noquote() << log().arg("Request finished");
			});
			connect(model, &OIDCModel::timeoutTimerStopped, this, [this] { emit timeoutTimerStopped(); });
			connect(this, &CoreModel::forceOidcTimeout, model, [this, model] {
				qDebug().noquote() << log().arg("Force OIDC timeout");
				if (model->isTimerRunning()) model->forceTimeout();
			});
			model->start();
		}
	}
	emit authenticationRequested(core, authInfo, method);
}

void CoreModel::refreshOidcRemainingTime() {
	for (const QPointer<OIDCModel> &model : std::as_const(mOpenIdConnections))
		if (model && model->isTimerRunning())
			emit oidcRemainingTimeBeforeTimeoutChanged(model->getRemainingTimeBeforeTimeOut());
}
