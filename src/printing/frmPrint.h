// The print options window: copies, colour, full lines and the report parts.
#pragma once

// Shows frmPrint modally, loaded afresh. numeroErreur is 0 after "&OK" and
// -1 when the user cancelled.
void montreOptionsImpression();
