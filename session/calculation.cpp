#include "session/calculation.h"

namespace session {

CalculationOutcome calculateInto(std::string_view areaName, std::string_view input,
                                 std::vector<data::TAusgabetextobject>& units, std::size_t source)
{
    CalculationOutcome outcome;
    if (source >= units.size())
        return outcome;

    std::vector<engine::UnitRef> refs;
    refs.reserve(units.size());
    for (const auto& entry : units)
        refs.push_back({entry.record.Factor(), entry.RecordNumber});

    engine::Calculation c = engine::calculate(areaName, input, refs, source);
    outcome.message = std::move(c.message);
    outcome.reloadArea = c.reloadArea;
    if (!c.done || c.texts.size() != units.size())
        return outcome;

    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i].ResultScientific = std::move(c.texts[i].scientific);
        units[i].ResultFixed = std::move(c.texts[i].fixed);
    }
    outcome.done = true;
    return outcome;
}

} // namespace session
