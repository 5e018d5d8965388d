/*
 * Turns environment variables into process-wide state (Qt's proxy and default TLS configuration,
 * stored settings, a simulated registrar), so it has to run before the connections meant to use
 * it.
 */
#include "ProgramTestService.h"

#include "service/Tovik7Endpoints.h"

#include <QNetworkProxy>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringList>
#include <kestrova/sim.h>

void ProgramTestService::install() {
	const QString proxy = qEnvironmentVariable("ORVELLE_TEST_PROXY");
	// "localhost:8080" splits at its first colon into host and port 8080; a port that does not
	// parse becomes 0.
	if (!proxy.isEmpty())
		QNetworkProxy::setApplicationProxy(
		    QNetworkProxy(QNetworkProxy::HttpProxy, proxy.section(':', 0, 0), proxy.section(':', 1).toUShort()));
	const QString authority = qEnvironmentVariable("ORVELLE_TEST_CA_FILE");
	if (!authority.isEmpty()) {
		// Every connection ends in the fake: no other authority has anything to vouch for.
		QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
		ssl.setCaCertificates(QSslCertificate::fromPath(authority));
		QSslConfiguration::setDefaultConfiguration(ssl);
	}
	const QStringList store = qEnvironmentVariable("ORVELLE_TEST_ASSISTANT_STORE").split(' ', Qt::SkipEmptyParts);
	if (store.size() == 2) {
		QSettings settings;
		// Written to persistent settings: a later run without the variable still finds these
		// values.
		settings.setValue(Tovik7Endpoints::AssistantStoreHostKey, store[0]);
		settings.setValue(Tovik7Endpoints::AssistantBucketKey, store[1]);
	}
	const QStringList registrar = qEnvironmentVariable("ORVELLE_TEST_REGISTRAR").split(' ', Qt::SkipEmptyParts);
	// Exactly three words: a password containing a space makes four, and no registrar is set.
	if (registrar.size() == 3) {
		kestrova::sim::Registrar digest;
		digest.mode = kestrova::sim::Registrar::Mode::RequireDigest;
		digest.realm = registrar[1].toStdString();
		digest.password = registrar[2].toStdString();
		kestrova::sim::setRegistrar(registrar[0].toStdString(), digest);
	}
}
