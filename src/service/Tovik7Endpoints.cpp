/*
 * Reads the deployment's host names from the settings store and decides by them which web
 * addresses and SIP identities belong to the service. fromSettings() lower-cases what it reads,
 * and trusted() and ownsSipDomain() count on that, since they lower-case only the host they are
 * given.
 */
#include "Tovik7Endpoints.h"

#include <QSettings>

Tovik7Endpoints Tovik7Endpoints::fromSettings() {
	return fromSettings(QSettings());
}

Tovik7Endpoints Tovik7Endpoints::fromSettings(const QSettings &settings) {
	const auto read = [&settings](const char *key, const char *fallback) {
		const QString value = settings.value(key).toString().trimmed().toLower();
		return value.isEmpty() ? QString::fromLatin1(fallback) : value;
	};
	Tovik7Endpoints endpoints;
	endpoints.domain = read(DomainKey, DefaultDomain);
	endpoints.provisioningHost = read(ProvisioningHostKey, DefaultProvisioningHost);
	endpoints.sipProxyHost = read(SipProxyHostKey, DefaultSipProxyHost);
	endpoints.webHost = read(WebHostKey, DefaultWebHost);
	endpoints.secondWebHost = read(SecondWebHostKey, DefaultSecondWebHost);
	endpoints.accountHost = read(AccountHostKey, DefaultAccountHost);
	endpoints.storageDomain = read(StorageDomainKey, DefaultStorageDomain);
	endpoints.passPrefix = read(PassPrefixKey, DefaultPassPrefix);
	endpoints.mediaHost = read(MediaHostKey, DefaultMediaHost);
	endpoints.assistantStoreHost = read(AssistantStoreHostKey, DefaultAssistantStoreHost);
	endpoints.assistantBucket = read(AssistantBucketKey, DefaultAssistantBucket);
	return endpoints;
}

bool Tovik7Endpoints::trusted(const QUrl &url, const QString &scheme) const {
	if (!url.isValid() || url.scheme() != scheme || domain.isEmpty()) return false;
	const QString host = url.host().toLower();
	// The dot matters: "app.tovik7.example" passes for "tovik7.example", while "nottovik7.example"
	// does not.
	if (host != domain && !host.endsWith('.' + domain)) return false;
	// Port -1 is QUrl's answer when the address names none.
	return url.userInfo().isEmpty() && (url.port() == -1 || url.port() == 443);
}

bool Tovik7Endpoints::ownsSipDomain(const QString &host) const {
	const QString name = host.toLower();
	// Has to come first, as an empty name would equal an empty sipProxyHost.
	if (name.isEmpty()) return false;
	return name == sipProxyHost || (!domain.isEmpty() && (name == domain || name.endsWith('.' + domain)));
}
