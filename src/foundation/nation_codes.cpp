/*
 * Turns the server's nation number into a short country code. The number is the index into one
 * fixed table, so the order of the table is part of the agreement with the server: an entry that
 * is inserted, removed or sorted shifts the code of every nation after it.
 */
#include <iterator>

#include "foundation/const_values.h"

namespace zelk::ConstValues {
namespace {

// In the order of the GeoIP legacy country list, by which the server numbers nations.
constexpr std::string_view kNationCodes[] = {
    "AAA", "AP",  "EU",  "AND", "ARE", "AFG", "ATG", "AIA", "ALB", "ARM", "CUW", "AGO", "ATA", "ARG", "ASM", "AUT",
    "AUS", "ABW", "AZE", "BIH", "BRB", "BGD", "BEL", "BFA", "BGR", "BHR", "BDI", "BEN", "BMU", "BRN", "BOL", "BRA",
    "BHS", "BTN", "BVT", "BWA", "BLR", "BLZ", "CAN", "CCK", "COD", "CAF", "COG", "CHE", "CIV", "COK", "CHL", "CMR",
    "CHN", "COL", "CRI", "CUB", "CPV", "CXR", "CYP", "CZE", "DEU", "DJI", "DNK", "DMA", "DOM", "DZA", "ECU", "EST",
    "EGY", "ESH", "ERI", "ESP", "ETH", "FIN", "FJI", "FLK", "FSM", "FRO", "FRA", "SXM", "GAB", "GBR", "GRD", "GEO",
    "GUF", "GHA", "GIB", "GRL", "GMB", "GIN", "GLP", "GNQ", "GRC", "SGS", "GTM", "GUM", "GNB", "GUY", "HKG", "HMD",
    "HND", "HRV", "HTI", "HUN", "IDN", "IRL", "ISR", "IND", "IOT", "IRQ", "IRN", "ISL", "ITA", "JAM", "JOR", "JPN",
    "KEN", "KGZ", "KHM", "KIR", "COM", "KNA", "PRK", "KOR", "KWT", "CYM", "KAZ", "LAO", "LBN", "LCA", "LIE", "LKA",
    "LBR", "LSO", "LTU", "LUX", "LVA", "LBY", "MAR", "MCO", "MDA", "MDG", "MHL", "MKD", "MLI", "MMR", "MNG", "MAC",
    "MNP", "MTQ", "MRT", "MSR", "MLT", "MUS", "MDV", "MWI", "MEX", "MYS", "MOZ", "NAM", "NCL", "NER", "NFK", "NGA",
    "NIC", "NLD", "NOR", "NPL", "NRU", "NIU", "NZL", "OMN", "PAN", "PER", "PYF", "PNG", "PHL", "PAK", "POL", "SPM",
    "PCN", "PRI", "PSE", "PRT", "PLW", "PRY", "QAT", "REU", "ROU", "RUS", "RWA", "SAU", "SLB", "SYC", "SDN", "SWE",
    "SGP", "SHN", "SVN", "SJM", "SVK", "SLE", "SMR", "SEN", "SOM", "SUR", "STP", "SLV", "SYR", "SWZ", "TCA", "TCD",
    "ATF", "TGO", "THA", "TJK", "TKL", "TKM", "TUN", "TON", "TLS", "TUR", "TTO", "TUV", "TWN", "TZA", "UKR", "UGA",
    "UMI", "USA", "URY", "UZB", "VAT", "VCT", "VEN", "VGB", "VIR", "VNM", "VUT", "WLF", "WSM", "YEM", "MYT", "SRB",
    "ZAF", "ZMB", "MNE", "ZWE", "A1",  "A2",  "O1",  "ALA", "GGY", "IMN", "JEY", "BLM", "MAF", "BES", "SSD"};

}  // namespace

// The view points at a string literal, so it stays valid for the whole run and the caller may keep
// it without copying.
std::string_view GeoIP_country_code3(int nationCode) {
    // The length comes from std::ssize, which is signed like nationCode, so the comparison mixes
    // no signs. Both ends are checked because the number comes from outside.
    const bool known = nationCode >= 0 && nationCode < std::ssize(kNationCodes);
    // Number 3 gives "AND" and 16 gives "AUS"; -1, or a number past the end, falls back to entry
    // 0, "AAA".
    return kNationCodes[known ? nationCode : 0];
}

}  // namespace zelk::ConstValues
