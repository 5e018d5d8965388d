// The numbering plan of a country: its calling code, the length of its national numbers and the
// prefixes its callers dial. The library knows one plan per country (Factory::getDialPlans).
// Immutable: any thread.
#pragma once

#include <list>
#include <memory>
#include <string>

namespace kestrova {

class DialPlan {
public:
	DialPlan(std::string country, std::string isoCountryCode, std::string countryCallingCode, int nationalNumberLength,
	         std::string internationalCallPrefix, std::string trunkPrefix);

	// The country's name in English.
	std::string getCountry() const;
	// ISO 3166-1 alpha-2, upper case.
	std::string getIsoCountryCode() const;
	// Digits without "+" ("33").
	std::string getCountryCallingCode() const;
	// Digits of a national number without the trunk prefix.
	int getNationalNumberLength() const;
	// What a caller of the country dials before a foreign calling code ("00", "011").
	std::string getInternationalCallPrefix() const;
	// What a caller of the country dials before a national number ("0"; empty when nothing).
	std::string getTrunkPrefix() const;
	// The country's flag: the two regional indicator symbols of its ISO code, in UTF-8.
	std::string getFlag() const;

	// The number in international form. Blanks, dots, dashes, slashes and parentheses go; a
	// number already international ("+…", or behind this country's international call prefix)
	// keeps its own calling code, any other loses the trunk prefix and takes this plan's calling
	// code. Written with "+", or with the international call prefix when escapePlus is set.
	// Empty when no digit is left.
	std::string formatPhoneNumber(const std::string &phoneNumber, bool escapePlus) const;

	// The plan of a calling code (digits, an optional "+" in front); for a code several countries
	// share, the country that owns it (the United States for "1"). Null for an unknown code.
	static std::shared_ptr<DialPlan> byCcc(const std::string &countryCallingCode);
	// The plan of an ISO country code, any letter case; null when unknown.
	static std::shared_ptr<DialPlan> byIso(const std::string &isoCountryCode);
	// Every plan, one per country, ordered by country name; the same objects on every call.
	static const std::list<std::shared_ptr<DialPlan>> &all();

private:
	const std::string mCountry;
	const std::string mIso;
	const std::string mCcc;
	const int mNationalNumberLength;
	const std::string mInternationalCallPrefix;
	const std::string mTrunkPrefix;
};

} // namespace kestrova
