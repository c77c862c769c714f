// Three-ended line: zone guide reaches for the relay's end, the first-stage
// coverage verdicts, the path totals and the transit current. Each step runs
// the next one itself; a failing step is skipped.
#pragma once

class QString;

void calculSeuilsTroisBouts();
void evaluePremierStade1();
void evaluePremierStade2();
void calculZonesTroisBouts();
void calculLigneTroisBouts();

// Verdict texts; the undecidable one is given when a test cannot be computed.
QString verdictAssure(bool mono);
QString verdictNonAssure(bool mono);
QString verdictIndetermine(bool mono);
